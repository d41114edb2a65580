#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// One enciphered picture file on disk, decoded through the course's picture cache: what the
// picture loaders and the prefetch of a page's pictures share.
namespace PictureFile {

// The file's bytes as they lie on disk (enciphered); TCourseError naming the file when it cannot
// be read.
QByteArray Read(const QString& diskPath);

// The file's picture as kind ("PNG", "JPEG" or "BMP"). The file is read each time (it may have
// changed); it is deciphered and decoded only when the cache holds nothing for its bytes. A file
// that is missing, unreadable or not a picture of that kind raises TCourseError naming it.
QImage Decoded(const QString& diskPath, const char* kind);

// The kind the file's name spells (".pnge", ".jpge", ".jpege", ".bmpe", any letter case), or
// nullptr.
const char* KindOf(const QString& diskPath);

} // namespace PictureFile
