// The web profile of a screen's web views: off the record, so cookies, storage and cache live in memory
// only and go with the screen that declares it; nothing of one guest's browsing waits for the next.
// Downloads are refused, so no file of a page reaches the disk either.
import QtWebEngine

WebEngineProfile {
    offTheRecord: true
    onDownloadRequested: download => download.cancel()
}
