/*
 * Gives each constructed or copied object its own id and liveness token, and clears that token on
 * destruction so that handles sharing it read as null.
 */
#include "engine/scene/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> s_next_instance_id{1};
}

Object::Object()
    : m_instance_id(s_next_instance_id.fetch_add(1, std::memory_order_relaxed)),
      m_token(std::make_shared<detail::LivenessToken>()) {}

Object::Object(const Object& other)
    : m_name(other.m_name),
      m_instance_id(s_next_instance_id.fetch_add(1, std::memory_order_relaxed)),
      m_token(std::make_shared<detail::LivenessToken>()) {}

Object::~Object() { m_token->alive = false; }

}  // namespace engine
