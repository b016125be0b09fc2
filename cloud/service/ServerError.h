#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace vexo::project::service {

// The server answered with an HTTP error status. Its text is the status line.
class HttpStatusError : public std::runtime_error {
public:
    HttpStatusError(const std::string& text, long status) : std::runtime_error(text), _status(status) {}
    long Status() const { return _status; }

private:
    long _status;
};

// A task reply whose "err" is not "0": the server read the request and refused it. Its text is
// "err:<err>, msg:<msg>".
class TaskError : public std::runtime_error {
public:
    TaskError(const std::string& text, std::string err) : std::runtime_error(text), _err(std::move(err)) {}
    const std::string& Err() const { return _err; }

private:
    std::string _err;
};

}  // namespace vexo::project::service
