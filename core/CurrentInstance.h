// SPDX-License-Identifier: MIT
#pragma once
// The object of a kind that is in play now. It becomes current when it is made and stops being
// current when it ends, so nothing can reach one that is gone; made while another lives (a test's
// game inside another), the newer is current until it ends, then the older again.

#include <algorithm>
#include <vector>

template <class T>
class CurrentInstance {
  public:
    /// The newest living one, or nullptr when none lives.
    static T* current() {
        const std::vector<CurrentInstance*>& all = living();
        return all.empty() ? nullptr : static_cast<T*>(all.back());
    }

    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

  protected:
    CurrentInstance() { living().push_back(this); }
    ~CurrentInstance() { leave(); }

    /// No longer current, before the object itself goes (its owner ends it).
    void leave() {
        std::vector<CurrentInstance*>& all = living();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
    }

  private:
    // Held as the base, cast only once the object is whole: a cast while it is being made or
    // unmade would name a type it does not have yet.
    static std::vector<CurrentInstance*>& living() {
        static std::vector<CurrentInstance*> all;
        return all;
    }
};
