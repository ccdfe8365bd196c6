#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>

// Window and control geometry is written in twips (1/1440 inch), as the
// layout tables give it. Everything on screen is laid out at 96 dpi, so
// 15 twips make one device-independent pixel.
namespace twips {

constexpr int kPerPixel = 15;

constexpr int toPixels(int value)
{
    // Round half away from zero, so that -7 and 7 twips map symmetrically.
    return value >= 0 ? (value + kPerPixel / 2) / kPerPixel
                      : -((-value + kPerPixel / 2) / kPerPixel);
}

inline QRect toRect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

inline QPoint toPoint(int left, int top) { return {toPixels(left), toPixels(top)}; }

// Fonts are given in points. They are sized in pixels (as at 96 dpi), so the
// layout looks the same whatever resolution the X server reports.
constexpr int pointsToPixels(double points) { return int(points * 96.0 / 72.0 + 0.5); }

// "MS Sans Serif" is mapped onto the metric-compatible sans-serif family,
// falling back to whatever sans-serif font the system has.
QFont sansFont(double points, bool bold = false, bool italic = false);

// "Courier New" is requested by name; fontconfig resolves it to Liberation Mono.
QFont fixedFont(double points, bool bold = false);

} // namespace twips
