// SPDX-License-Identifier: MIT
#pragma once
// Arbitrary-precision signed integer for every amount in the game (coins, cubes, hit points,
// damage, rewards, prices). A value type over GMP: copies are deep, moves are cheap.
// Division truncates toward zero and the remainder takes the dividend's sign, as with int.

#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

class BigInteger {
  public:
    BigInteger() { mpz_init(value_); }
    template <std::integral T>
    BigInteger(T number) {  // NOLINT: amounts mix freely with plain integers
        if constexpr (sizeof(T) > sizeof(long)) {
            // Where a long is narrower (WebAssembly, 32-bit machines), GMP takes no such number.
            if constexpr (std::is_signed_v<T>)
                initSigned(static_cast<long long>(number));
            else
                initUnsigned(static_cast<unsigned long long>(number));
        } else if constexpr (std::is_signed_v<T>) {
            mpz_init_set_si(value_, static_cast<long>(number));
        } else {
            mpz_init_set_ui(value_, static_cast<unsigned long>(number));
        }
    }
    /// Decimal text: an optional "-" or "+" and at least one digit, nothing else (no spaces).
    /// Throws std::invalid_argument naming the text otherwise.
    explicit BigInteger(std::string_view decimal);

    BigInteger(const BigInteger& other) { mpz_init_set(value_, other.value_); }
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger() { mpz_clear(value_); }

    /// The amount in `text`, or `fallback` when the text is not a decimal number; the fallback
    /// is logged once with `keyName`, so that a damaged saved value costs the key, not the game.
    static BigInteger parseOr(std::string_view text, const BigInteger& fallback,
                              std::string_view keyName);
    /// True when `text` is what the text constructor accepts.
    static bool isDecimal(std::string_view text);

    /// base^exponent.
    static BigInteger pow(const BigInteger& base, unsigned long exponent);

    /// Plain decimal text, "-" for negatives, no grouping.
    std::string toString() const;
    /// The same digits into `text`, in the room it has (for a caller that writes them often).
    void toString(std::string& text) const;
    /// The value clamped to the int range (amounts past it read as INT_MAX / INT_MIN).
    int toInt() const;
    /// The value clamped to the long long range.
    long long toLongLong() const;
    /// The nearest double toward zero (large amounts lose their low digits).
    double toDouble() const { return mpz_get_d(value_); }
    bool fitsInt() const { return mpz_fits_sint_p(value_) != 0; }
    /// Decimal digits of the magnitude; 1 for zero.
    std::size_t digitCount() const;

    /// -1, 0 or 1.
    int sign() const { return mpz_sgn(value_); }
    bool isZero() const { return sign() == 0; }
    bool isNegative() const { return sign() < 0; }

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    /// Truncating division; a zero divisor throws std::domain_error.
    BigInteger& operator/=(const BigInteger& other);
    /// Remainder of truncating division; a zero divisor throws std::domain_error.
    BigInteger& operator%=(const BigInteger& other);
    BigInteger operator-() const;

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) {
        return mpz_cmp(a.value_, b.value_) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return mpz_cmp(a.value_, b.value_) <=> 0;
    }
    // Comparisons with a plain integer skip building a temporary amount.
    template <std::integral T>
    friend bool operator==(const BigInteger& a, T b) {
        return compareWith(a, b) == 0;
    }
    template <std::integral T>
    friend std::strong_ordering operator<=>(const BigInteger& a, T b) {
        return compareWith(a, b) <=> 0;
    }

    /// The GMP value, for code that formats or measures it without a copy.
    mpz_srcptr raw() const { return value_; }

  private:
    void initSigned(long long number);
    void initUnsigned(unsigned long long number);

    template <std::integral T>
    static int compareWith(const BigInteger& a, T b) {
        if constexpr (sizeof(T) > sizeof(long)) {
            return mpz_cmp(a.value_, BigInteger(b).value_);
        } else if constexpr (std::is_signed_v<T>) {
            return mpz_cmp_si(a.value_, static_cast<long>(b));
        } else {
            return mpz_cmp_ui(a.value_, static_cast<unsigned long>(b));
        }
    }

    mpz_t value_;
};

/// Writes the decimal text (for logs and test messages).
std::ostream& operator<<(std::ostream& out, const BigInteger& value);
