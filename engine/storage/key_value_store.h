#pragma once

#include <string>
#include <string_view>

#include "engine/storage/key_value_batch.h"

namespace engine {

// The persistent store of the player's saved values: named integers and strings. Every Set and
// every Commit is written through before it returns; there is no flush. A key holds one value of
// one type; reading it as the other type gives the default, as if it were absent.
//
// A write the disk or the browser refuses (storage full, a failing disk) is not lost at once: the
// store keeps it, reads give it back, and it is written again with the next write and at every
// RetrySave until it is kept. Meanwhile SaveProblem says why, for the player to see.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The integer at key, or defaultValue when the key is absent or holds a string.
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;

    // The string at key, or defaultValue when the key is absent or holds an integer.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Writes every value of the batch as one change: after a crash or a failed write either all
    // of them are kept or none.
    virtual void Commit(const KeyValueBatch& batch) = 0;

    // True when key holds a value of either type.
    virtual bool HasKey(std::string_view key) const = 0;

    // Why progress is not being kept, as a phrase for the player ("the disk is full"); empty
    // while every write so far has been kept.
    virtual std::string_view SaveProblem() const { return {}; }
    // Writes again what could not be written; SaveProblem is empty again once it is kept.
    virtual void RetrySave() {}
};

}  // namespace engine
