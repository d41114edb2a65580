#pragma once

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <thread>

// The pictures a page is about to load, decoded beside it. The media kit names a page's pictures
// after the page ("gombok\GombKerdesekForm_help.png"), so when a page is made, a second thread
// decodes the picture files named after it into the course's picture cache while the page builds
// its controls; the page then finds them decoded, or waits for the one in hand. It starts from the
// last of them, as pages load their background first, and stops at half the cache's budget.
class TPicturePrefetch {
public:
    TPicturePrefetch();
    ~TPicturePrefetch();
    TPicturePrefetch(const TPicturePrefetch&) = delete;
    TPicturePrefetch& operator=(const TPicturePrefetch&) = delete;

    // The one prefetch the course's pages share.
    static TPicturePrefetch& Course();

    // Replaces what is waiting with the pictures named after the page (in the picture folder seen
    // from the working directory now).
    void ForPage(const QString& pageName);
    // Returns when nothing is waiting and nothing is in hand.
    void Settle();

    // Of files, the picture files whose names start with the page's name (in any letter case), in
    // the order the prefetch takes them: the last first.
    static QStringList NamedAfter(const QStringList& files, const QString& pageName);

private:
    void Work();
    const QStringList& FilesIn(const QString& folder);

    std::mutex mutex_;
    std::condition_variable changed_;
    QStringList waiting_;
    bool busy_ = false;
    int request_ = 0; // counts the pages asked for
    bool quit_ = false;
    QString indexedFolder_; // the user-interface thread's alone
    QStringList indexedFiles_;
    std::thread worker_;
};
