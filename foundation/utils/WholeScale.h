#pragma once
// Whole results of factors and percentages applied to whole numbers. A factor read from a table or summed
// from skill picks is a float a little off its decimal value (1.1f is below 1.1), so a product formed in
// single precision and rounded down can cost a point; here the factor is read to four decimals and the
// product formed exactly.
namespace zumzum::whole {

/// floor(factor x value), the factor taken to four decimals; clamped to the int range.
int ScaleDown(float factor, double value);
/// floor((1 + percent / 100) x value), exact for a whole value; clamped to the int range.
int RaiseByPercent(int percent, double value);

}  // namespace zumzum::whole
