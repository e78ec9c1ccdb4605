// Open covers, oldest first. It does not own them: each leaves it when it is destroyed, at the latest.
#pragma once

#include <vector>

template <class Cover>
class CoverStack {
 public:
  void push(Cover* cover) {
    if (cover && cover != top()) covers.push_back(cover);
  }

  Cover* pop() {
    Cover* cover = top();
    if (cover) covers.pop_back();
    return cover;
  }

  void remove(Cover* cover) { std::erase(covers, cover); }
  Cover* top() const { return covers.empty() ? nullptr : covers.back(); }
  int size() const { return static_cast<int>(covers.size()); }

 private:
  std::vector<Cover*> covers;
};
