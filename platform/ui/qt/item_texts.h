#pragma once
// The texts of the items of a list box and of a combo box's list: each item keeps the code page
// bytes it was given, so that they come back unchanged. Internal to those two controls.
#include <QByteArray>
#include <Qt>
#include <cstring>
#include <string_view>

#include "platform/core/types.h"

// The item data role that holds an item's bytes: the one where QComboBox::insertItem keeps
// its user data.
inline constexpr int kBytesRole = Qt::UserRole;

inline std::string_view BytesView(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Where a text goes in a list that its control keeps sorted: in code page byte order, after
// every item that does not come later, so that equal texts keep the order of their adding.
// textAt(row) gives the bytes of each of the count items; string_view compares them as
// unsigned values.
template <typename TextAt>
int SortedRow(const QByteArray& text, int count, TextAt textAt)
{
    int row = 0;
    while (row < count && !(BytesView(text) < BytesView(textAt(row))))
        ++row;
    return row;
}

// An item's text into the caller's buffer with its terminating zero, as the messages that ask
// for it do: the buffer holds the length that the text-length message gave, plus one.
inline LRESULT CopyItemText(const QByteArray& bytes, LPARAM buffer)
{
    auto* out = reinterpret_cast<char*>(buffer);
    std::memcpy(out, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    out[bytes.size()] = '\0';
    return bytes.size();
}
