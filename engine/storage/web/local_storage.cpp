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

EM_JS(int, merge_cars_write_item, (const char* key, const char* value), {
    try {
        globalThis.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (error) {
        return 0;
    }
});

}  // namespace

namespace engine::web {

StoredItem ReadItem(std::string_view key) {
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

bool WriteItem(std::string_view key, std::string_view value) {
    return merge_cars_write_item(std::string(key).c_str(), std::string(value).c_str()) != 0;
}

}  // namespace engine::web
