// Bringing tab-separated text, as spreadsheets save it as Unicode text, into the CSV form.
#pragma once

#include <string>
#include <string_view>

// The same records and fields with commas between the fields. A field in double quotes is kept as
// it is, line breaks and doubled quotes included, as the CSV reader reads one; an unquoted field
// that holds a comma or a quote is put in quotes with its quotes doubled, so that it stays one
// field; an empty field stays, between two commas. Line breaks are kept, so lines count alike.
std::u16string TabSeparatedToCsv(std::u16string_view text);
