#pragma once
// Empty engine-component bases of clients and servers.
#include "engine/scene/Component.h"

namespace Morvik {

class AbstractClient : public engine::Component {};
class AbstractServer : public engine::Component {};

}  // namespace Morvik
