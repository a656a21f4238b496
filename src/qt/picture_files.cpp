#include "qt/picture_files.hpp"

#include <QResource>

namespace zanbarud {

QImage ReadPictureResource(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        return ViewPicture(reinterpret_cast<const char*>(resource.data()), resource.size());
    }
    return DecodePicture(resource.uncompressedData());
}

}  // namespace zanbarud
