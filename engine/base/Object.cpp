// SPDX-License-Identifier: MIT
#include "engine/base/Object.h"

#include "engine/base/BlockPool.h"
#include "engine/base/Precondition.h"

namespace eng {

void* Object::operator new(std::size_t bytes) {
    return takeSharedBlock(bytes);
}

void Object::operator delete(void* block, std::size_t bytes) {
    giveSharedBlock(block, bytes);
}

Object::~Object() {
    require(refs_ == 0 || refs_ == 1, "an object destroyed while others still hold it");
}

void Object::release() {
    require(refs_ > 0, "an object released more often than it was retained");
    if (--refs_ == 0) delete this;
}

Object* Object::autorelease() {
    ReleasePool::current().add(this);
    return this;
}

ReleasePool& ReleasePool::current() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease more; keep going until empty.
    // A drain inside a release (a destructor that drains) finds the batch in use and leaves it.
    while (!objects_.empty()) {
        if (!draining_.empty()) {
            std::vector<Object*> batch;
            batch.swap(objects_);
            for (Object* o : batch) o->release();
            continue;
        }
        draining_.swap(objects_);
        for (std::size_t i = 0; i < draining_.size(); ++i) draining_[i]->release();
        draining_.clear();
    }
}

}  // namespace eng
