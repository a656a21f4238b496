#include "qt/picture_files.hpp"

#include <QResource>

namespace zanbarud {

QImage ReadPictureResource(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return {};
    return DecodePicture(resource.uncompressedData());
}

}  // namespace zanbarud
