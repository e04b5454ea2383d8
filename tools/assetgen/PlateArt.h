#pragma once
// The interface's plates, drawn in pixels over the whole picture: buttons, panel frames, title banners,
// bars, item cells and their quality frames and grade marks, and the small dark or light plates behind
// counters and toasts. No plate carries a word: the interface writes its texts over them.
#include "tools/assetgen/Colour.h"
#include "tools/assetgen/Pen.h"

namespace zumzum::plates {

/// A raised rounded button of `colour`, its lower lip darker; a lite button is paler with a thin lip.
void Button(Pen& pen, double width, double height, Colour colour, bool lite);
/// A panel: a rim of `rim` round a light inside.
void Frame(Pen& pen, double width, double height, Colour rim);
/// A ribbon with folded ends, for titles.
void Banner(Pen& pen, double width, double height, Colour colour);
/// A sunken groove that a bar fills.
void Groove(Pen& pen, double width, double height);
/// The fill of a bar: a glossy pill.
void BarFill(Pen& pen, double width, double height, Colour colour);
/// A flat rounded plate with a soft rim (toasts on dark, counters, cards), `fill` may be translucent.
void Plate(Pen& pen, double width, double height, Colour fill, Colour rim);
/// An item cell: a rounded square of `colour` with a lighter inside.
void Cell(Pen& pen, double width, double height, Colour colour);
/// Only the rim of a cell, its inside clear, so an item shows through.
void CellRim(Pen& pen, double width, double height, Colour colour);
/// A corner tag of `stars` stars on `colour`, the grade of an item.
void GradeMark(Pen& pen, double width, double height, Colour colour, int stars);
/// A thin divider with a diamond at its middle.
void Divider(Pen& pen, double width, double height, Colour colour);
/// A soft oval shadow.
void Shadow(Pen& pen, double width, double height);
/// A light band that fades at both ends, with warning marks; tinted by its owner.
void AlarmBand(Pen& pen, double width, double height);
/// A speech bubble with its tail at the lower left.
void Bubble(Pen& pen, double width, double height);
/// An empty slot drawn with a dashed rim.
void EmptySlot(Pen& pen, double width, double height, bool plus);
/// Rays of light round a glow, behind a reward.
void RewardGlow(Pen& pen, double width, double height);
/// A triangle pointing down, under a tooltip.
void Pointer(Pen& pen, double width, double height, Colour colour);

}  // namespace zumzum::plates
