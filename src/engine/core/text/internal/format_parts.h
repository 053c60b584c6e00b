#pragma once

#include <string>
#include <string_view>

// What the text formats share inside: the fault of a format they cannot read, and decimal digits.
namespace mv8k::engine::text::internal {

[[noreturn]] void BadFormat(std::string_view format);

// A decimal number: 0.digits × 10^scale. No leading or trailing zeros in `digits`; empty means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool isZero() const { return digits.empty(); }
    char At(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    }
    // Drops leading and trailing zeros.
    void Trim();
    // Keeps the first `count` digits, rounding half away from zero.
    void Round(int count);
};

// The exponent's digits, at least `minDigits` of them, with its sign ("+" only when `plus`).
std::string Exponent(int exponent, int minDigits, bool plus);

// `number` in a custom format ("0.00", "#,##0", "0.#%", "00;(00)", "0.00E+0", literal text such as "0.00ms").
std::string CustomNumber(const Decimal& number, std::string_view format);

}  // namespace mv8k::engine::text::internal
