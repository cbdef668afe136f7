// SPDX-License-Identifier: MIT
#include "core/BigInteger.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <ostream>
#include <stdexcept>

#include "engine/base/BlockPool.h"
#include "engine/base/Log.h"

namespace {

// Amounts are made and dropped on every hit and coin; their digits come from the engine's shared
// blocks, so a frame like the one before it asks the heap for nothing.

void* takeDigits(std::size_t bytes) {
    return eng::takeSharedBlock(bytes);
}

void* resizeDigits(void* block, std::size_t oldBytes, std::size_t newBytes) {
    if (newBytes <= eng::sharedBlockRoom(oldBytes) &&
        eng::sharedBlockRoom(newBytes) == eng::sharedBlockRoom(oldBytes))
        return block;
    void* grown = takeDigits(newBytes);
    std::memcpy(grown, block, std::min(oldBytes, newBytes));
    eng::giveSharedBlock(block, oldBytes);
    return grown;
}

void giveDigits(void* block, std::size_t bytes) {
    eng::giveSharedBlock(block, bytes);
}

// Before any other initialiser of the program can make an amount: a block GMP allocated with
// its own functions must never come back through these.
__attribute__((constructor(101))) void takeDigitsFromSharedBlocks() {
    mp_set_memory_functions(takeDigits, resizeDigits, giveDigits);
}

}  // namespace

BigInteger::BigInteger(std::string_view decimal) {
    if (!isDecimal(decimal)) {
        throw std::invalid_argument("not a decimal number: \"" + std::string(decimal) + "\"");
    }
    // GMP reads no leading "+", and wants a terminated string.
    if (decimal.front() == '+') decimal.remove_prefix(1);
    mpz_init_set_str(value_, std::string(decimal).c_str(), 10);
}

BigInteger::BigInteger(BigInteger&& other) noexcept {
    // An initialised GMP value holds no memory until it grows, so this costs no allocation.
    mpz_init(value_);
    mpz_swap(value_, other.value_);
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
    mpz_set(value_, other.value_);
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    mpz_swap(value_, other.value_);
    return *this;
}

bool BigInteger::isDecimal(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

BigInteger BigInteger::parseOr(std::string_view text, const BigInteger& fallback,
                               std::string_view keyName) {
    if (isDecimal(text)) return BigInteger(text);
    eng::logWarn("amount", "\"", keyName, "\" holds \"", text, "\", not a number; using ",
                 fallback);
    return fallback;
}

BigInteger BigInteger::pow(const BigInteger& base, unsigned long exponent) {
    BigInteger result;
    mpz_pow_ui(result.value_, base.value_, exponent);
    return result;
}

std::string BigInteger::toString() const {
    std::string text;
    toString(text);
    return text;
}

void BigInteger::toString(std::string& text) const {
    // sizeinbase may count one digit too many; room for the sign and GMP's terminator.
    text.resize(mpz_sizeinbase(value_, 10) + 2);
    mpz_get_str(text.data(), 10, value_);
    text.resize(text.find('\0'));
}

int BigInteger::toInt() const {
    if (mpz_fits_sint_p(value_)) return static_cast<int>(mpz_get_si(value_));
    return sign() < 0 ? INT_MIN : INT_MAX;
}

void BigInteger::initUnsigned(unsigned long long number) {
    mpz_init(value_);
    mpz_import(value_, 1, -1, sizeof number, 0, 0, &number);
}

void BigInteger::initSigned(long long number) {
    const unsigned long long magnitude = number < 0 ? 0ull - static_cast<unsigned long long>(number)
                                                    : static_cast<unsigned long long>(number);
    initUnsigned(magnitude);
    if (number < 0) mpz_neg(value_, value_);
}

long long BigInteger::toLongLong() const {
    if constexpr (sizeof(long) == sizeof(long long)) {
        if (mpz_fits_slong_p(value_)) return mpz_get_si(value_);
    } else {
        static const BigInteger lowest(LLONG_MIN);
        static const BigInteger highest(LLONG_MAX);
        if (*this >= lowest && *this <= highest) {
            unsigned long long magnitude = 0;
            mpz_export(&magnitude, nullptr, -1, sizeof magnitude, 0, 0, value_);
            return sign() < 0 ? static_cast<long long>(0ull - magnitude)
                              : static_cast<long long>(magnitude);
        }
    }
    return sign() < 0 ? LLONG_MIN : LLONG_MAX;
}

std::size_t BigInteger::digitCount() const {
    std::size_t digits = mpz_sizeinbase(value_, 10);
    if (digits <= 1) return 1;
    // GMP's count is exact or one too high: compare against 10^(digits-1).
    mpz_t lowest;
    mpz_init(lowest);
    mpz_ui_pow_ui(lowest, 10, digits - 1);
    if (mpz_cmpabs(value_, lowest) < 0) --digits;
    mpz_clear(lowest);
    return digits;
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    mpz_add(value_, value_, other.value_);
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(value_, value_, other.value_);
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(value_, value_, other.value_);
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (other.isZero()) throw std::domain_error("amount divided by zero: " + toString() + " / 0");
    mpz_tdiv_q(value_, value_, other.value_);
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.isZero()) throw std::domain_error("remainder by zero: " + toString() + " % 0");
    mpz_tdiv_r(value_, value_, other.value_);
    return *this;
}

BigInteger BigInteger::operator-() const {
    BigInteger result;
    mpz_neg(result.value_, value_);
    return result;
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) {
    return out << value.toString();
}
