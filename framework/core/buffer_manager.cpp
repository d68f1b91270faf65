/*
 * Keeps values of any copyable type in one map under typed keys.
 */
#include "framework/core/buffer_manager.h"

namespace Jov::BufferManager {
namespace {

std::map<Key, std::any> buffer;

}  // namespace

// Replaces an existing value, even one of another type.
void SetVar(const Key& key, std::any value) {
    buffer.insert_or_assign(key, std::move(value));
}

void RemoveVar(const Key& key) {
    buffer.erase(key);
}

// The pointer stays valid until its key is removed; changes to other keys do not move it.
const std::any* FindVar(const Key& key) {
    const auto found = buffer.find(key);
    return found == buffer.end() ? nullptr : &found->second;
}

}  // namespace Jov::BufferManager
