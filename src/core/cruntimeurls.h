#pragma once

#include <QString>
#include <QUrl>

// What the page view may load and show from a project's values. A project
// comes from outside, so every address in it is checked: pages only over
// http or https, or a file inside the working folder; nothing else (no
// "file:" elsewhere, "javascript:", "data:", ...).
namespace CRuntimeUrls {

// A web widget's address as the author typed it: "https://host/..." or a
// bare host name ("example.com", taken as https), or the name of a file in
// the working folder. Empty when refused.
QUrl webUrl(const QString &text);
// Whether a page may go to url: a navigation, a redirect or a pop-up.
bool isAllowedNavigation(const QUrl &url);
// The address inside an online map's embed code: the src of its iframe, or
// the code itself when it is an address. Only http and https.
QUrl mapEmbedSource(const QString &code);
// The host's embeddable player page for an online video: a video id or
// address, or a channel name. Empty when nothing usable is given.
QUrl onlineVideoUrl(const QString &text, bool autoplay, bool loop, bool hd);
// A file URL of a name inside the working folder when that file exists;
// empty otherwise.
QUrl cacheFileUrl(const QString &name);
// Formatted text with every picture that is not a file of the working folder
// left out; pictures that are have absolute addresses.
QString safeRichText(const QString &html);
// The first statement of an SQL text, when the text holds only one (a
// trailing ";" and blanks are allowed); empty otherwise.
QString singleStatement(const QString &sql);

} // namespace CRuntimeUrls
