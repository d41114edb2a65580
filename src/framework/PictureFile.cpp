#include "PictureFile.h"

#include "Cipher.h"
#include "PictureCache.h"
#include "PictureDecoding.h"
#include "platform/CourseError.h"

#include <QFile>
#include <cstring>

namespace PictureFile {

QByteArray Read(const QString& diskPath)
{
    QFile file(diskPath);
    if (!file.open(QIODevice::ReadOnly))
        throw TCourseError(QString("Cannot open file \"%1\". %2").arg(diskPath, file.errorString()));
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw TCourseError(QString("Cannot read file \"%1\". %2").arg(diskPath, file.errorString()));
    return content;
}

QImage Decoded(const QString& diskPath, const char* kind)
{
    QImage (*decode)(const QByteArray&, QString*) = PictureDecoding::Png;
    if (std::strcmp(kind, "JPEG") == 0)
        decode = PictureDecoding::Jpeg;
    else if (std::strcmp(kind, "BMP") == 0)
        decode = PictureDecoding::Bmp;
    return TPictureCache::Course().Picture(diskPath, kind, Read(diskPath), [&](const QByteArray& bytes) {
        QString reason;
        QImage image = decode(Cipher::Applied(bytes), &reason);
        if (image.isNull())
            throw TCourseError(
                QString("The picture file \"%1\" is not a valid %2 picture: %3").arg(diskPath, kind, reason));
        return image;
    });
}

const char* KindOf(const QString& diskPath)
{
    const QString name = diskPath.toLower();
    if (name.endsWith(QLatin1String(".pnge")))
        return "PNG";
    if (name.endsWith(QLatin1String(".jpge")) || name.endsWith(QLatin1String(".jpege")))
        return "JPEG";
    if (name.endsWith(QLatin1String(".bmpe")))
        return "BMP";
    return nullptr;
}

} // namespace PictureFile
