#include "PictureCache.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <algorithm>

TPictureCache& TPictureCache::Course()
{
    static TPictureCache cache(CourseBudget);
    return cache;
}

QString TPictureCache::Key(const QString& diskPath, const char* kind)
{
    const QFileInfo file(diskPath);
    const QString canonical = file.canonicalFilePath();
    return (canonical.isEmpty() ? file.absoluteFilePath() : canonical) + QLatin1Char('|') + QLatin1String(kind);
}

QImage TPictureCache::Picture(const QString& diskPath, const char* kind, const QByteArray& bytes,
                              const std::function<QImage(const QByteArray&)>& decode)
{
    const QString key = Key(diskPath, kind);
    {
        QMutexLocker lock(&mutex_);
        const auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& entry) {
            return entry.key == key;
        });
        if (kept != entries_.end()) {
            if (kept->bytes == bytes) {
                std::rotate(kept, kept + 1, entries_.end());
                return entries_.back().picture;
            }
            // The file has changed since: what was decoded from it is of no more use.
            bytes_ -= kept->Bytes();
            entries_.erase(kept);
        }
    }
    // Decoded outside the lock: another thread's picture need not wait for this one.
    QImage picture = decode(bytes);
    QMutexLocker lock(&mutex_);
    Keep(TEntry{key, bytes, picture});
    return picture;
}

bool TPictureCache::Holds(const QString& diskPath, const char* kind, const QByteArray& bytes) const
{
    const QString key = Key(diskPath, kind);
    QMutexLocker lock(&mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const TEntry& entry) {
        return entry.key == key && entry.bytes == bytes;
    });
}

qint64 TPictureCache::Bytes() const
{
    QMutexLocker lock(&mutex_);
    return bytes_;
}

int TPictureCache::Count() const
{
    QMutexLocker lock(&mutex_);
    return static_cast<int>(entries_.size());
}

void TPictureCache::Clear()
{
    QMutexLocker lock(&mutex_);
    entries_.clear();
    bytes_ = 0;
}

void TPictureCache::Keep(TEntry entry)
{
    // Two threads may have decoded the same file at once: keep one.
    const auto same = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& kept) {
        return kept.key == entry.key;
    });
    if (same != entries_.end()) {
        bytes_ -= same->Bytes();
        entries_.erase(same);
    }
    if (entry.Bytes() > budget_)
        return;
    bytes_ += entry.Bytes();
    entries_.push_back(std::move(entry));
    while (bytes_ > budget_) {
        bytes_ -= entries_.front().Bytes();
        entries_.erase(entries_.begin());
    }
}
