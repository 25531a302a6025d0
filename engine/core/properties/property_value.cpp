/*
 * Converts property values to and from text, turning malformed or huge numbers into a usable value
 * instead of failing.
 */
#include "core/properties/property_value.h"

#include <cfloat>
#include <climits>
#include <cstdlib>

#include "core/strings.h"

std::string IntToString(int value) {
    char buffer[kFormatBufferSize];
    FormatString(buffer, "%i", value);
    return buffer;
}

std::string FloatToString(float value) {
    char buffer[kFormatBufferSize];
    // Six decimals, so 0.0000001 is written as "0.000000".
    FormatString(buffer, "%f", static_cast<double>(value));
    return buffer;
}

std::string BoolToString(bool value) {
    return value ? "true" : "false";
}

int StringToInt(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // strtoll itself stops at the ends of long long, so "3000000000" and far longer digit strings
    // alike end up as INT_MAX.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float StringToFloat(const std::string& text) {
    const double value = std::strtod(text.c_str(), nullptr);
    // Checked while still a double, because converting an out-of-range double to float is
    // undefined; "1e39" gives FLT_MAX.
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

bool StringToBool(const std::string& text) {
    return text == "1" || text == "true";
}

WString PropertyText<WString>::Read(const std::string& text) {
    return Utf8ToWide(text);
}

void PropertyText<WString>::Write(const WString& value, std::string& out) {
    WideToUtf8(value, out);
}
