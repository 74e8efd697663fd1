/*
 * Checks the zip, XML and path helpers on data built in memory, without starting the engine.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "frame/storage/path_utility.h"
#include "frame/storage/xml_utils.h"
#include "frame/storage/zip_utils.h"

namespace utils {
namespace {

TEST(ZipUtils, AnArchiveKeepsItsEntriesAndADamagedOneThrows) {
    const Bytes large(10'000, 7);
    const Bytes small{1, 2, 3};
    ZipArchive archive = ZipUtils::ReadZipFile(ZipUtils::CreateZip("large", large));
    Bytes saved = ZipUtils::AddFileToZip(archive, small, "small");

    // Unzip gives the first entry, so the file added later does not change its result.
    EXPECT_EQ(ZipUtils::Unzip(saved), large);
    EXPECT_EQ(ZipUtils::ReadZipFile(saved).at(1).Data, small);
    EXPECT_TRUE(ZipUtils::HasFileOfName(ZipUtils::ReadZipFile(saved), "small"));

    // A zip lists its entries at the end, so cutting off the second half loses that list.
    saved.resize(saved.size() / 2);
    EXPECT_THROW(ZipUtils::Unzip(saved), std::runtime_error);
}

TEST(XmlUtils, ReadsDescendantsAndGivesZeroForTheRest) {
    pugi::xml_document document;
    // "count" lies two levels down, and its text is joined across the nested tag: "4" and "2" read
    // as 42. The NaN attribute must come back as 0.
    document.load_string(R"(<a speed="1.5" bad="NaN"><b><count>4<i>2</i></count></b><word>x</word></a>)");
    const pugi::xml_node root = document.first_child();
    EXPECT_EQ(XmlUtils::GetChildNodeInt(root, "count"), 42);
    EXPECT_EQ(XmlUtils::GetChildNodeInt(root, "word"), 0);
    EXPECT_FALSE(XmlUtils::GetChildNodeString(root, "missing"));
    EXPECT_EQ(XmlUtils::GetAttributeFloat(root, "speed"), 1.5f);
    EXPECT_EQ(XmlUtils::GetAttributeDouble(root, "bad"), 0);
}

TEST(PathUtility, NeverCutsOffTheFirstComponent) {
    // The slashes at the end do not count as a level. Asking for five levels up from "a/b/c" stops
    // at "a".
    EXPECT_EQ(PathUtility::GetParentPath("a/b/c//", 1), "a/b");
    EXPECT_EQ(PathUtility::GetParentPath("a/b/c", 5), "a");
}

}  // namespace
}  // namespace utils
