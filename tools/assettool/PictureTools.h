#pragma once
// Editor-side picture tools: pad or re-centre sprite pictures to sizes that are multiples of 4 (what
// compressed texture formats need), and group pictures by folder. Nothing in the running game calls them.
#include <string>
#include <vector>

#include "tools/assettool/Bitmap.h"

namespace zumzum {

class PictureTools {
  public:
    /// Every given picture file loaded whole, by path; a file that cannot be read is left out and its path
    /// added to failures when given.
    static BitmapMap LoadBitmap(const std::vector<std::string>& paths,
                                std::vector<std::string>* failures = nullptr);
    /// The pictures whose width or height is not a multiple of 4.
    static BitmapMap PassSizefrom4(const BitmapMap& pictures);
    /// The picture on a canvas rounded up to multiples of 4, centred as ModifyPicSize does; a null picture
    /// gives a blank 16 x 16 one.
    static Bitmap ModifyPicSize4(const Bitmap* picture);
    /// ModifyPicSize4 of every picture, under the same keys.
    static BitmapMap ModifyPicSize4ByDic(const BitmapMap& pictures);
    /// A transparent width x height picture with the source drawn at its own size at
    /// ((width - source width) / 2, (height - source height) / 2); what falls outside is cut off.
    static Bitmap ModifyPicSize(const Bitmap& picture, int width, int height);
    /// The smallest rectangle holding every pixel whose alpha is not 0.
    static PixelBounds GetRect(const Bitmap& picture);
    /// Re-centres the pictures on one common size (the largest content width raised by at least 1 to a
    /// multiple of 4, the largest content height raised to a multiple of 4); returns only the pictures
    /// whose size changed. Pictures with no content at all give an empty result.
    static BitmapMap ModifyPicSizeByDic(const BitmapMap& pictures);
    /// The pictures grouped by folder (Commonfun::Static_GetFolderByPaht of each path).
    static std::map<std::string, BitmapMap> classifyBitmap(const BitmapMap& pictures);
};

}  // namespace zumzum
