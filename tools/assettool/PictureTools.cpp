/*
 * Brings sprite pictures to sizes that are multiples of 4, either one by one or as a set sharing
 * one size. Both ways end in ModifyPicSize, which moves pixels to a new canvas without scaling
 * them. The functions leave their input maps alone and return new ones holding full pixel copies,
 * so large sets cost memory.
 */
#include "tools/assettool/PictureTools.h"

#include <algorithm>
#include <cstring>

#include "foundation/utils/Commonfun.h"
#include "tools/assettool/PictureFile.h"

namespace zumzum {
namespace {
int UpToMultipleOf4(int size) {
    // Integer division drops the remainder: 5 gives 8 / 4 * 4 = 8, 8 gives 11 / 4 * 4 = 8, and 0
    // stays 0.
    return (size + 3) / 4 * 4;
}
}  // namespace

BitmapMap PictureTools::LoadBitmap(const std::vector<std::string>& paths,
                                   std::vector<std::string>* failures) {
    BitmapMap pictures;
    for (const std::string& path : paths) {
        // A path listed twice is read twice and keeps one entry; failures is appended to, not
        // cleared first.
        if (std::optional<Bitmap> picture = PictureFile::Load(path))
            pictures[path] = std::move(*picture);
        else if (failures != nullptr)
            failures->push_back(path);
    }
    return pictures;
}

BitmapMap PictureTools::PassSizefrom4(const BitmapMap& pictures) {
    BitmapMap odd;
    for (const auto& [path, picture] : pictures)
        if (picture.width % 4 != 0 || picture.height % 4 != 0) odd.emplace(path, picture);
    return odd;
}

Bitmap PictureTools::ModifyPicSize4(const Bitmap* picture) {
    if (picture == nullptr) return Bitmap::Blank(16, 16);
    // Each side grows by at most 3 pixels, so nothing is cut here.
    return ModifyPicSize(*picture, UpToMultipleOf4(picture->width), UpToMultipleOf4(picture->height));
}

BitmapMap PictureTools::ModifyPicSize4ByDic(const BitmapMap& pictures) {
    BitmapMap padded;
    // Pictures that already fit are copied into the result too; a caller that wants just the
    // changed ones must filter.
    for (const auto& [path, picture] : pictures)
        padded.emplace(path, ModifyPicSize4(&picture));
    return padded;
}

Bitmap PictureTools::ModifyPicSize(const Bitmap& picture, int width, int height) {
    Bitmap result = Bitmap::Blank(width, height);
    // Division truncates toward zero, so an odd pixel falls on the right or bottom. From width 5
    // to 8 the offset is 1, leaving 1 column left and 2 right; from 10 to 7 it is -1, cutting 1
    // left and 2 right.
    const int offsetX = (width - picture.width) / 2;
    const int offsetY = (height - picture.height) / 2;
    // Copy the overlap row by row; the source's parts outside the new canvas are cut off.
    const int fromX = std::max(0, -offsetX);
    // The range is in source columns. From width 10 to 7 it runs from 1 up to min(10, 7 + 1) = 8,
    // which is 7 columns.
    const int toX = std::min(picture.width, width - offsetX);
    // An empty range means one of the widths is 0; returning here keeps the loop from indexing
    // pixels that do not exist.
    if (fromX >= toX) return result;
    for (int y = std::max(0, -offsetY); y < std::min(picture.height, height - offsetY); ++y) {
        const std::uint8_t* source = &picture.pixels[(static_cast<size_t>(y) * picture.width + fromX) * 4];
        std::uint8_t* target =
            &result.pixels[(static_cast<size_t>(y + offsetY) * width + fromX + offsetX) * 4];
        std::memcpy(target, source, static_cast<size_t>(toX - fromX) * 4);
    }
    return result;
}

PixelBounds PictureTools::GetRect(const Bitmap& picture) {
    // The bounds start inside out so that the first visible pixel sets all four; right still at -1
    // afterwards means that none was found.
    int left = picture.width, top = picture.height, right = -1, bottom = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.Alpha(x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    // Both edges belong to the content, hence the + 1: columns 2 to 6 are 5 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

BitmapMap PictureTools::ModifyPicSizeByDic(const BitmapMap& pictures) {
    int contentWidth = 0, contentHeight = 0;
    for (const auto& [path, picture] : pictures) {
        // The bounds decide just the common size. Placement later goes by the centre of the whole
        // picture, not of its content.
        const PixelBounds bounds = GetRect(picture);
        contentWidth = std::max(contentWidth, bounds.width);
        contentHeight = std::max(contentHeight, bounds.height);
    }
    // Without any content the common size would have no height: there is nothing to centre.
    if (contentHeight == 0) return {};
    // Unlike the height, the width grows even when it already fits: content 8 wide gives 12,
    // content 8 high gives 8.
    const int width = (contentWidth / 4 + 1) * 4;
    const int height = UpToMultipleOf4(contentHeight);
    BitmapMap changed;
    for (const auto& [path, picture] : pictures)
        if (picture.width != width || picture.height != height)
            changed.emplace(path, ModifyPicSize(picture, width, height));
    return changed;
}

std::map<std::string, BitmapMap> PictureTools::classifyBitmap(const BitmapMap& pictures) {
    std::map<std::string, BitmapMap> byFolder;
    for (const auto& [path, picture] : pictures)
        byFolder[Commonfun::Static_GetFolderByPaht(path)].emplace(path, picture);
    return byFolder;
}

}  // namespace zumzum
