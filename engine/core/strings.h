// Narrow/wide text conversion and the small string helpers every layer uses.
// Narrow text is bytes (UTF-8 where it comes from the player or from XML); wide text is
// UTF-16 code units, one unit per character of the Basic Multilingual Plane.
#pragma once

#include <string>

#include "core/types.h"

// Decodes UTF-8 up to the end of the text or its first zero byte. Every malformed byte
// (a stray continuation byte, a lead byte of four or more ones, an overlong form, a sequence
// cut short or broken by a non-continuation byte) becomes one U+FFFD.
WString Utf8ToWide(const std::string& text);
void Utf8ToWide(const std::string& text, WString& out);

// Encodes each code unit by itself; a surrogate of a well-formed pair keeps its three-byte
// form (it round-trips through Utf8ToWide), a lone surrogate becomes U+FFFD.
std::string WideToUtf8(const WString& text);
void WideToUtf8(const WString& text, std::string& out);

// Size of the buffer FormatString writes into.
constexpr int kFormatBufferSize = 256;

// printf into a caller buffer of kFormatBufferSize bytes; output that does not fit is cut.
// Returns the number of characters written, without the terminating zero.
int FormatString(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Removes every byte from 0 to 32 (controls and the space) from both ends, in place.
void TrimString(std::string& text);

// Replaces every occurrence of `search`, each search restarting at the beginning, so the
// result of one replacement is searched again ("&amp;amp;" -> "&"). An empty `search`, or a
// replacement that contains `search`, leaves the text as it is instead of never ending.
void ReplaceAll(std::string& text, const std::string& search, const std::string& replacement);

// Lower-case copy, byte by byte in the "C" locale (resource names, file extensions).
std::string ToLower(const std::string& text);
