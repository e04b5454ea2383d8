#pragma once
// Every picture on one page at the size the window shows it (half its pixels), packed tallest first over a
// checker of two greys, so that light and dark pictures and their edges can be judged by eye. The page
// carries no names.
#include "tools/assetgen/Picture.h"

namespace zumzum {

class ContactSheet {
  public:
    static constexpr int kCell = 136;  ///< pixels: the checker's squares are a quarter of this

    /// The page of every picture id.
    static Picture Page();
};

}  // namespace zumzum
