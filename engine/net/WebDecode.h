#pragma once
// Assets made from a downloaded body: pictures (any format the texture
// loader reads) and sounds (the audio clip's formats). Null (logged) when
// the reply failed or its bytes are not of that kind.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Asset.h"

namespace engine {

std::shared_ptr<ImageAsset> decode_web_image(const std::string& name, const WebResponse& response);
std::shared_ptr<AudioClip> decode_web_audio(const std::string& name, const WebResponse& response);

}  // namespace engine
