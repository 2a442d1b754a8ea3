#include "app/web/browser_sharing.h"

#include <emscripten/emscripten.h>

namespace {

// clang-format off
// 1: the share sheet took the link, 2: the link went to the clipboard, 0: neither could be had.
// Both finish later; a refusal then (the sheet dismissed, no permission) only reaches the console.
EM_JS(int, merge_cars_share_link, (const char* code), {
    const link = location.href.split("#")[0] + "#replay=" + UTF8ToString(code);
    if (navigator.share) {
        navigator.share({title: document.title, url: link}).catch((error) => {
            console.log("merge-cars: the link was not shared: " + error);
        });
        return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(link).catch((error) => {
            console.log("merge-cars: the link was not copied: " + error);
        });
        return 2;
    }
    return 0;
});
// clang-format on

}  // namespace

namespace web {

engine::Sharing::Outcome BrowserSharing::Share(const std::string& code) {
    switch (merge_cars_share_link(code.c_str())) {
        case 1:
            return Outcome::SheetOpened;
        case 2:
            return Outcome::LinkCopied;
        default:
            return Outcome::Failed;
    }
}

}  // namespace web
