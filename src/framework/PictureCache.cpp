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
        for (;;) {
            const auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& entry) {
                return entry.key == key;
            });
            if (kept != entries_.end() && kept->bytes == bytes) {
                std::rotate(kept, kept + 1, entries_.end());
                return entries_.back().picture;
            }
            if (!decoding_.contains(key))
                break;
            decoded_.wait(&mutex_);
        }
        decoding_.insert(key);
    }
    // Decoded outside the lock: another thread's picture need not wait for this one.
    QImage picture;
    try {
        picture = decode(bytes);
    } catch (...) {
        QMutexLocker lock(&mutex_);
        decoding_.remove(key);
        decoded_.wakeAll();
        throw;
    }
    QMutexLocker lock(&mutex_);
    decoding_.remove(key);
    Keep(TEntry{key, bytes, picture});
    decoded_.wakeAll();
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
