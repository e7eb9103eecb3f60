#pragma once
// A string whose storage is written once, by the caller, and never zeroed before: for text read
// from a file, where zeroing a large document first costs nearly as much as reading it.
#include <cstddef>
#include <functional>
#include <string>

// A string of up to size bytes, which fill writes into the storage it is given and whose count
// of bytes written becomes the string's length. An exception that fill throws leaves through
// this function after the storage is given back.
std::string FilledString(std::size_t size,
                         const std::function<std::size_t(char* storage, std::size_t size)>& fill);
