#pragma once
// Where a text goes in a list that its control keeps sorted: in code page byte order, after
// every item that does not come later, so that equal texts keep the order of their adding.
// Internal to the list box and the combo box.
#include <QByteArray>
#include <string_view>

inline std::string_view BytesView(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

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
