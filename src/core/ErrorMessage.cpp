#include "ErrorMessage.h"

#include <exception>
#include <new>

#include "CalcError.h"

namespace ventaro {

std::string ShownErrorText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
    return message;
}

std::string CaughtErrorMessage()
{
    constexpr const char* kUnexpected = "Unexpected error";
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return msg::kOutOfMemory;
    } catch (const std::exception& error) {
        return *error.what() ? error.what() : kUnexpected;
    } catch (...) {
        return kUnexpected;
    }
}

}  // namespace ventaro
