#include "PicturePrefetch.h"

#include "MediaAccess.h"
#include "PictureCache.h"
#include "PictureFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

TPicturePrefetch::TPicturePrefetch()
{
    // The cache is made first, so it is gone only after the worker has stopped.
    TPictureCache::Course();
    worker_ = std::thread([this] { Work(); });
}

TPicturePrefetch::~TPicturePrefetch()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        waiting_.clear();
    }
    changed_.notify_all();
    worker_.join();
}

TPicturePrefetch& TPicturePrefetch::Course()
{
    static TPicturePrefetch prefetch;
    return prefetch;
}

QStringList TPicturePrefetch::NamedAfter(const QStringList& files, const QString& pageName)
{
    QStringList named;
    if (pageName.isEmpty())
        return named;
    // The kit writes some page names with underscores ("modul_valaszto.jpg" for ModulValaszt).
    const auto plain = [](QString name) { return name.toLower().remove(QLatin1Char('_')); };
    const QString prefix = plain(pageName);
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName();
        if (plain(name).startsWith(prefix) && PictureFile::KindOf(name))
            named.prepend(file);
    }
    return named;
}

const QStringList& TPicturePrefetch::FilesIn(const QString& folder)
{
    if (folder != indexedFolder_) {
        indexedFolder_ = folder;
        indexedFiles_.clear();
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            indexedFiles_ << files.next();
        indexedFiles_.sort();
    }
    return indexedFiles_;
}

void TPicturePrefetch::ForPage(const QString& pageName)
{
    const QString folder = QDir(QString::fromLatin1(ImageFolder)).absolutePath();
    QStringList named = NamedAfter(FilesIn(folder), pageName);
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(named);
        ++request_;
    }
    changed_.notify_all();
}

void TPicturePrefetch::Settle()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.isEmpty() && !busy_; });
}

void TPicturePrefetch::Work()
{
    qint64 decodedBytes = 0;
    int request = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || !waiting_.isEmpty(); });
        if (quit_)
            return;
        if (request != request_) {
            request = request_;
            decodedBytes = 0;
        }
        const QString file = waiting_.takeFirst();
        busy_ = true;
        lock.unlock();
        if (const char* kind = PictureFile::KindOf(file)) {
            try {
                decodedBytes += PictureFile::Decoded(file, kind).sizeInBytes();
            } catch (...) {
                // A file that cannot be read or decoded is the page's to report when it loads it.
            }
        }
        lock.lock();
        busy_ = false;
        // A page's share of the cache: more would push out the pictures it has just loaded.
        if (decodedBytes > TPictureCache::CourseBudget / 2 && request == request_)
            waiting_.clear();
        changed_.notify_all();
    }
}
