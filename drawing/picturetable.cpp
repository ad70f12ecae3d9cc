#include "picturetable.h"

#include "drawing/picturechecksum.h"
#include "drawing/shippedpictures.h"
#include "files/bitmapfile.h"
#include "windowkit/fatalreport.h"

#include <algorithm>
#include <optional>

namespace quarnix {

picturefiles initpictures() {
    picturefiles files;
    std::copy(picturenames.begin(), picturenames.end(), files.begin());
    return files;
}

const QImage& picturetable::picture(int kind) {
    const auto index = static_cast<std::size_t>(std::clamp(kind, 0, picturekinds - 1));
    QImage& picture = loaded_[index];
    if (picture.isNull()) {
        const std::string path = hostpath(files_[index]);
        std::string problem;
        std::optional<QImage> image = loadbitmap(path, problem);
        if (!image) {
            reportfatal(path, problem);
        }
        picture = std::move(*image);
        shipped_[index] = picturechecksum(picture) == shippedpictures[index];
    }
    return picture;
}

bool picturetable::shipped(int kind) const {
    const auto index = static_cast<std::size_t>(std::clamp(kind, 0, picturekinds - 1));
    return loaded_[index].isNull() || shipped_[index];
}

} // namespace quarnix
