#pragma once
// Texts in GoogleTest's failure messages as text, not as arrays of characters. GoogleTest finds
// PrintTo by argument-dependent lookup, so it lives where QString does: at global scope.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
