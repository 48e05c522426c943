// The stored ink colours are 0x00BBGGRR; Qt speaks QColor.
#pragma once

#include <QColor>

#include <cstdint>

QColor QColorFromBgr(std::uint32_t bgr);
std::uint32_t BgrFromQColor(const QColor& color);
