#include "engine/net/HttpGet.h"

namespace engine {

HttpGet::HttpGet(const HttpRequest& request) : m_handle(HttpClient::Main().Get(request)) {
    wait.kind = RoutineWait::Kind::Until;
    wait.predicate = [handle = m_handle] { return handle.IsDone(); };
}

}  // namespace engine
