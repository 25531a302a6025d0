// Types shared by every layer.
#pragma once

#include <string>

// Wide (display) text: UTF-16 code units, two bytes each in every file format.
using WString = std::u16string;
