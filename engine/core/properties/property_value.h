// Named properties trade in text. PropertyValue is the object behind one name: plain stored text,
// a bound member variable, or a getter/setter pair. The conversions here are the text rules every
// property follows: integers "%i", floats "%f", bools read "1"/"true" and write "true"/"false".
#pragma once

#include <string>

#include "core/types.h"

class PropertyValue {
public:
    virtual ~PropertyValue() = default;
    virtual void Set(const std::string& text) = 0;
    virtual void Get(std::string& out) = 0;
};

// A name that holds text and nothing else.
class PropertyValueStore : public PropertyValue {
public:
    void Set(const std::string& text) override { m_text = text; }
    void Get(std::string& out) override { out = m_text; }

private:
    std::string m_text;
};

std::string IntToString(int value);
std::string FloatToString(float value);
std::string BoolToString(bool value);
// Leading blanks, a sign and digits, as atoi reads them; anything else reads as 0. Numbers
// beyond the int range give its nearest end instead of an undefined result.
int StringToInt(const std::string& text);
// As atof; values beyond the float range give the largest float of that sign.
float StringToFloat(const std::string& text);
// True for exactly "1" or "true"; "TRUE" or "yes" read as false.
bool StringToBool(const std::string& text);

// How each value type of a property is read from and written to text.
template <class T>
struct PropertyText;

template <>
struct PropertyText<std::string> {
    static std::string Read(const std::string& text) { return text; }
    static void Write(const std::string& value, std::string& out) { out = value; }
};

template <>
struct PropertyText<int> {
    static int Read(const std::string& text) { return StringToInt(text); }
    static void Write(int value, std::string& out) { out = IntToString(value); }
};

template <>
struct PropertyText<bool> {
    static bool Read(const std::string& text) { return StringToBool(text); }
    static void Write(bool value, std::string& out) { out = BoolToString(value); }
};

template <>
struct PropertyText<float> {
    static float Read(const std::string& text) { return StringToFloat(text); }
    static void Write(float value, std::string& out) { out = FloatToString(value); }
};

// Wide text travels as UTF-8.
template <>
struct PropertyText<WString> {
    static WString Read(const std::string& text);
    static void Write(const WString& value, std::string& out);
};
