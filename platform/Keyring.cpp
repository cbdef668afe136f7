// SPDX-License-Identifier: MIT
#include "platform/Keyring.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>

namespace keyring {

namespace {

constexpr const char* kServiceName = "org.freedesktop.secrets";

const SecretSchema* passwordSchema() {
    static const SecretSchema schema = {.name = "org.yarvel.CloudPassword",
                                        .flags = SECRET_SCHEMA_NONE,
                                        .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                                       {"address", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                                       {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        .reserved = 0,
                                        .reserved1 = nullptr,
                                        .reserved2 = nullptr,
                                        .reserved3 = nullptr,
                                        .reserved4 = nullptr,
                                        .reserved5 = nullptr,
                                        .reserved6 = nullptr,
                                        .reserved7 = nullptr};
    return &schema;
}

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using Owned = std::unique_ptr<T, ObjectUnref>;

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorFree>;

struct TableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};

/// The main context every keyring call runs on, for the life of the process: the service below
/// delivers its signals there, and each call runs what they left.
GMainContext* keyringContext() {
    static GMainContext* const context = g_main_context_new();
    return context;
}

/// One bounded conversation with the bus: its calls run on the keyring's own main context, and
/// the one in flight at the deadline is cancelled (a cancelled call still ends, at once).
class Exchange {
  public:
    explicit Exchange(std::chrono::milliseconds wait)
        : context_(keyringContext()),
          cancellable_(g_cancellable_new()),
          deadline_(g_get_monotonic_time() + static_cast<gint64>(wait.count()) * 1000),
          wait_(wait) {
        g_main_context_push_thread_default(context_);
    }
    ~Exchange() {
        // What the calls left to do here (the bus frees a signal's data on the context that
        // subscribed to it) is done before the context goes.
        while (g_main_context_iteration(context_, FALSE)) {
        }
        g_main_context_pop_thread_default(context_);
        g_object_unref(cancellable_);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    GCancellable* cancellable() const { return cancellable_; }
    /// The callback of every call: `self` is this exchange.
    static void finished(GObject*, GAsyncResult* result, gpointer self) {
        static_cast<Exchange*>(self)->result_.reset(G_ASYNC_RESULT(g_object_ref(result)));
    }

    /// Runs the context until the call begun with `finished` ends; its result.
    GAsyncResult* result() {
        result_.reset();
        const gint64 left = (deadline_ - g_get_monotonic_time()) / 1000;
        GSource* timer = g_timeout_source_new(static_cast<guint>(left > 0 ? left : 0));
        g_source_set_callback(
            timer,
            [](gpointer self) -> gboolean {
                auto* exchange = static_cast<Exchange*>(self);
                exchange->timedOut_ = true;
                g_cancellable_cancel(exchange->cancellable_);
                return G_SOURCE_REMOVE;
            },
            this, nullptr);
        g_source_attach(timer, context_);
        while (!result_) g_main_context_iteration(context_, TRUE);
        g_source_destroy(timer);
        g_source_unref(timer);
        return result_.get();
    }

    /// Why the call failed, for the player.
    std::string why(const GError* error) const {
        if (timedOut_)
            return "the desktop keyring did not answer within " + std::to_string(wait_.count()) +
                   " ms";
        return std::string("the desktop keyring refused: ") +
               (error ? error->message : "no reason given");
    }

  private:
    GMainContext* context_;
    GCancellable* cancellable_;
    gint64 deadline_;
    std::chrono::milliseconds wait_;
    bool timedOut_ = false;
    Owned<GAsyncResult> result_;
};

/// The session bus's address as the desktop gives it, without starting a bus for the asking.
std::string sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "";
    const std::string socket = std::string(runtime) + "/bus";
    struct stat info {};
    if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return "";
    return "unix:path=" + socket;
}

/// A connection of its own to the session bus, closed when done with: whether a keyring runs is
/// asked afresh each time, of the bus the environment names now.
struct BusClose {
    void operator()(GDBusConnection* bus) const {
        g_dbus_connection_close(bus, nullptr, nullptr, nullptr);
        g_object_unref(bus);
    }
};
using Bus = std::unique_ptr<GDBusConnection, BusClose>;

/// Whether a keyring owns its name on the session bus: absent when none does (or there is no
/// bus), failed when the bus did not answer.
Status keyringOnBus(Exchange& exchange, std::string* why) {
    const std::string address = sessionBusAddress();
    if (address.empty()) return Status::absent;
    GError* raw = nullptr;
    g_dbus_connection_new_for_address(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, exchange.cancellable(), Exchange::finished, &exchange);
    const Bus bus(g_dbus_connection_new_for_address_finish(exchange.result(), &raw));
    Error error(raw);
    // A bus that cannot be reached runs no keyring; one that does not answer might.
    if (!bus) {
        if (!g_error_matches(raw, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return Status::absent;
        if (why) *why = exchange.why(raw);
        return Status::failed;
    }
    g_dbus_connection_call(
        bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", kServiceName), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NONE, -1, exchange.cancellable(), Exchange::finished, &exchange);
    raw = nullptr;
    GVariant* owned = g_dbus_connection_call_finish(bus.get(), exchange.result(), &raw);
    error.reset(raw);
    if (!owned) {
        if (why) *why = exchange.why(raw);
        return Status::failed;
    }
    gboolean hasOwner = FALSE;
    g_variant_get(owned, "(b)", &hasOwner);
    g_variant_unref(owned);
    return hasOwner ? Status::done : Status::absent;
}

/// The Secret Service of a keyring already running on the session bus: null with `status`
/// absent when none runs, failed when the bus or the keyring did not answer. Opened once and
/// kept: it follows the keyring if that starts again.
Owned<SecretService> openService(Exchange& exchange, Status& status, std::string* why) {
    static SecretService* opened = nullptr;
    status = keyringOnBus(exchange, why);
    if (status != Status::done) return nullptr;
    if (opened) return Owned<SecretService>(SECRET_SERVICE(g_object_ref(opened)));
    secret_service_open(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_NONE, exchange.cancellable(),
                        Exchange::finished, &exchange);
    GError* raw = nullptr;
    Owned<SecretService> service(secret_service_open_finish(exchange.result(), &raw));
    const Error error(raw);
    if (!service) {
        status = Status::failed;
        if (why) *why = exchange.why(raw);
        return nullptr;
    }
    // The session bus ending (the desktop session closing) ends the keyring's use, not the game.
    g_dbus_connection_set_exit_on_close(g_dbus_proxy_get_connection(G_DBUS_PROXY(service.get())),
                                        FALSE);
    opened = SECRET_SERVICE(g_object_ref(service.get()));
    return service;
}

std::unique_ptr<GHashTable, TableUnref> attributesOf(const std::string& folder) {
    std::unique_ptr<GHashTable, TableUnref> table(g_hash_table_new(g_str_hash, g_str_equal));
    g_hash_table_insert(table.get(), const_cast<char*>("folder"),
                        const_cast<char*>(folder.c_str()));
    return table;
}

Status failedWith(const Exchange& exchange, GError* raw, std::string* why) {
    const Error error(raw);
    if (why) *why = exchange.why(raw);
    return Status::failed;
}

}  // namespace

Status store(const std::string& folder, const std::string& address, const std::string& user,
             const std::string& secret, std::string* why, std::chrono::milliseconds wait) {
    Exchange exchange(wait);
    Status status;
    const auto service = openService(exchange, status, why);
    if (!service) return status;
    const auto attributes = attributesOf(folder);
    g_hash_table_insert(attributes.get(), const_cast<char*>("address"),
                        const_cast<char*>(address.c_str()));
    g_hash_table_insert(attributes.get(), const_cast<char*>("user"),
                        const_cast<char*>(user.c_str()));
    const std::string label =
        "Yarvel cloud password" + (user.empty() ? "" : " of " + user) + " for " + address;
    SecretValue* value =
        secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
    secret_service_store(service.get(), passwordSchema(), attributes.get(),
                         SECRET_COLLECTION_DEFAULT, label.c_str(), value, exchange.cancellable(),
                         Exchange::finished, &exchange);
    secret_value_unref(value);
    GError* raw = nullptr;
    if (!secret_service_store_finish(service.get(), exchange.result(), &raw))
        return failedWith(exchange, raw, why);
    return Status::done;
}

Status lookup(const std::string& folder, std::string& secret, std::string* why,
              std::chrono::milliseconds wait) {
    Exchange exchange(wait);
    Status status;
    const auto service = openService(exchange, status, why);
    if (!service) return status;
    const auto attributes = attributesOf(folder);
    secret_service_lookup(service.get(), passwordSchema(), attributes.get(), exchange.cancellable(),
                          Exchange::finished, &exchange);
    GError* raw = nullptr;
    SecretValue* value = secret_service_lookup_finish(service.get(), exchange.result(), &raw);
    if (raw) return failedWith(exchange, raw, why);
    if (!value) return Status::missing;
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    secret.assign(bytes, length);
    secret_value_unref(value);
    return Status::done;
}

Status clear(const std::string& folder, std::string* why, std::chrono::milliseconds wait) {
    Exchange exchange(wait);
    Status status;
    const auto service = openService(exchange, status, why);
    if (!service) return status;
    const auto attributes = attributesOf(folder);
    secret_service_clear(service.get(), passwordSchema(), attributes.get(), exchange.cancellable(),
                         Exchange::finished, &exchange);
    GError* raw = nullptr;
    const bool removed = secret_service_clear_finish(service.get(), exchange.result(), &raw);
    if (raw) return failedWith(exchange, raw, why);
    return removed ? Status::done : Status::missing;
}

}  // namespace keyring
