#pragma once

namespace utils {

/// Chooses among the three plural forms of Russian: for 1, for 2 to 4, and for the rest.
struct CasesUtil final {
    template <class Text>
    static Text GetForm(int value, const Text& form1, const Text& form2, const Text& form3) {
        const int lastTwo = value % 100;
        const int last = value % 10;
        if (lastTwo >= 10 && lastTwo <= 19) return form3;
        if (last == 1) return form1;
        return last >= 2 && last <= 4 ? form2 : form3;
    }
};

}  // namespace utils
