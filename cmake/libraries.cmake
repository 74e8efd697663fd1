find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 openal libcurl stb)
pkg_check_modules(GAME_LIBRARIES REQUIRED IMPORTED_TARGET pugixml libzip libcrypto)
find_library(BOX2D_LIBRARY box2d REQUIRED)
find_path(FONT_FOLDER Play-Bold.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)

# What any header of the project may use.
add_library(common-libraries INTERFACE)
target_link_libraries(common-libraries INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(common-libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_FORCE_XYZW_ONLY)
target_compile_options(common-libraries INTERFACE "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set>
    <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
