// A module instance wired to an in-process host that records what the module sends it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "channel/deferred_reply.h"
#include "channel/host_endpoint.h"
#include "channel/method_codec.h"
#include "module/module_instance.h"
#include "module/module_keys.h"
#include "module/usage_data.h"

namespace kest::test {

class ModuleHarness {
 public:
  enum class Host { Answers, NeverAnswers };
  explicit ModuleHarness(Host host = Host::Answers);
  ~ModuleHarness();

  // Sends a method call from the host and returns the module's decoded reply.
  channel::Envelope send(const std::string& method, const channel::Value& argument);
  channel::Envelope configure(const std::string& json) { return send("getResult", json); }

  [[nodiscard]] module::ModuleKeys keys();
  [[nodiscard]] module::UsageData usage();
  [[nodiscard]] state::Container& container() { return module_->container(); }

  // What reached the host, in order: "receiveResult <text>" and "close".
  std::vector<std::string> log;

 private:
  std::shared_ptr<channel::HostEndpoint> host_;
  channel::DeferredReply unanswered_;
  std::unique_ptr<module::ModuleInstance> module_;
};

}  // namespace kest::test
