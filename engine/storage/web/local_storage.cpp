#include "engine/storage/web/local_storage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

namespace {

// Returns the item as a malloc'ed UTF-8 string, or null when absent; *refused is set to 1 when
// the storage itself could not be reached.
EM_JS(char*, merge_cars_read_item, (const char* key, int* refused), {
    try {
        const value = globalThis.localStorage.getItem(UTF8ToString(key));
        if (value == null) {
            return 0;
        }
        const size = lengthBytesUTF8(value) + 1;
        const text = _malloc(size);
        stringToUTF8(value, text, size);
        return text;
    } catch (error) {
        HEAP32[refused >> 2] = 1;
        return 0;
    }
});

// 0 written, 1 storage full, 2 storage refused, 3 another failure, 4 the page has given the game
// to another tab.
EM_JS(int, merge_cars_write_item, (const char* key, const char* value), {
    if (Module.saveHeldElsewhere) {
        return 4;
    }
    try {
        globalThis.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 0;
    } catch (error) {
        const name = error ? error.name : "";
        if (name == "QuotaExceededError") {
            return 1;
        }
        return name == "SecurityError" ? 2 : 3;
    }
});

}  // namespace

namespace engine::web {

StoredItem LocalStorage::Read(std::string_view key) {
    int refused = 0;
    char* text = merge_cars_read_item(std::string(key).c_str(), &refused);
    StoredItem item;
    item.available = refused == 0;
    if (text != nullptr) {
        item.value = std::string(text);
        std::free(text);
    }
    return item;
}

std::string LocalStorage::Write(std::string_view key, std::string_view value) {
    switch (merge_cars_write_item(std::string(key).c_str(), std::string(value).c_str())) {
        case 0:
            return {};
        case 1:
            return "the browser's storage is full";
        case 2:
            return "the browser refuses the game its storage";
        case 4:
            return "the game is open in another tab";
        default:
            return "the browser refused to store it";
    }
}

}  // namespace engine::web
