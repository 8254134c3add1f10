/*
 * Works out a sum by recursive descent: sum() asks product() for its terms, product() asks
 * factor() for its own, and a bracket leads back to sum(), which gives * / % their precedence. All
 * of them move the one position next_ through the text.
 */
#include "bake/arithmetic.h"

#include <charconv>
#include <cmath>

#include "bake/error.h"

namespace bake {
namespace {

class Calculator {
 public:
  explicit Calculator(const std::string& text) : text_(text) {}

  double whole() {
    const double value = sum();
    // The string's closing null is taken like a sign, so anything left over fails. So does 7 / 0,
    // which comes out infinite.
    if (!take('\0') || !std::isfinite(value)) fail();
    return value;
  }

 private:
  double sum() {
    for (double value = product();;) {
      if (take('+')) {
        value += product();
      } else if (take('-')) {
        // Works from the left: 10 - 4 - 3 goes from 10 to 6 to 3.
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take('*')) {
        value *= factor();
      } else if (take('/')) {
        value /= factor();
      } else if (take('%')) {
        // The result has the sign of the left side: -7 % 3 is -1.
        value = std::fmod(value, factor());
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (take('-')) return -factor();
    if (take('(')) {
      const double value = sum();
      if (!take(')')) fail();
      return value;
    }
    double value = 0;
    // from_chars does not skip spaces; the calls of take() above have already done so.
    const auto [end, error] = std::from_chars(next_, text_.data() + text_.size(), value);
    if (error != std::errc()) fail();
    next_ = end;
    return value;
  }

  bool take(char sign) {
    while (std::isspace(static_cast<unsigned char>(*next_))) ++next_;
    if (*next_ != sign) return false;
    ++next_;
    return true;
  }

  [[noreturn]] void fail() const { throw BadValue("cannot work out '" + text_ + "'"); }

  // Held by reference, so the text must outlive the calculator. It stands before next_, which is
  // initialised from it.
  const std::string& text_;
  const char* next_ = text_.c_str();
};

}  // namespace

double calculate(const std::string& sum) {
  return Calculator(sum).whole();
}

}  // namespace bake
