#include "engine/base/Object.h"

namespace eng {

Object::~Object() {
    assert(refs_ == 0 || refs_ == 1);
}

void Object::release() {
    assert(refs_ > 0);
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
    while (!objects_.empty()) {
        std::vector<Object*> batch;
        batch.swap(objects_);
        for (Object* o : batch) o->release();
    }
}

}  // namespace eng
