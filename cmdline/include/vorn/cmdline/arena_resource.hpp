// An Arena as a std::pmr::memory_resource, for the containers of a parse
// (parse(), Matches). Apart from command.hpp so that a program that only
// builds or reads definitions does not compile <memory_resource>.
#pragma once

#include <cstddef>
#include <memory_resource>

#include "vorn/cmdline/command.hpp"
#include "vorn/cmdline/export.hpp"

namespace cmdline {

// Allocates from its Arena and frees nothing until the Arena is destroyed.
// Made by the Arena (Arena::resource()), which it must not outlive.
class VORN_CMDLINE_API ArenaResource final : public std::pmr::memory_resource {
 public:
  explicit ArenaResource(Arena& arena) : arena_(&arena) {}

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override;
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override;

  Arena* arena_;
};

}  // namespace cmdline
