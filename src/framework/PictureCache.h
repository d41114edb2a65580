#pragma once

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QWaitCondition>
#include <QString>
#include <functional>
#include <vector>

// Pictures decoded before, kept for the next page that shows the same file: most pages are met
// more than once, and their pictures cost more to decode than the rest of the page to build. A
// picture is found by its file and kind and is used again only while the file holds the same
// bytes. The kept pictures stay within a byte budget; beyond it the least recently used go.
// Pages get implicitly shared copies, so a picture on screen costs no more for being kept.
// Safe to use from more than one thread: a page's pictures are also decoded beside it
// (TPicturePrefetch), and a picture another thread is decoding is waited for, not decoded twice.
class TPictureCache {
public:
    static constexpr qint64 CourseBudget = 6LL * 1024 * 1024;

    explicit TPictureCache(qint64 budget) : budget_(budget) {}

    // The one cache the course's pages share.
    static TPictureCache& Course();

    // The picture of kind decoded from bytes, the content of the file at diskPath; decode is run
    // only when no picture of those bytes is kept, and may throw.
    QImage Picture(const QString& diskPath, const char* kind, const QByteArray& bytes,
                   const std::function<QImage(const QByteArray&)>& decode);

    // Whether a picture of these bytes is kept.
    bool Holds(const QString& diskPath, const char* kind, const QByteArray& bytes) const;

    qint64 Bytes() const;
    int Count() const;
    void Clear();

private:
    struct TEntry {
        QString key;
        QByteArray bytes;
        QImage picture;
        qint64 Bytes() const { return bytes.size() + picture.sizeInBytes(); }
    };
    static QString Key(const QString& diskPath, const char* kind);
    void Keep(TEntry entry);

    qint64 budget_;
    mutable QMutex mutex_;
    QWaitCondition decoded_;
    QSet<QString> decoding_;
    std::vector<TEntry> entries_; // the most recently used last
    qint64 bytes_ = 0;
};
