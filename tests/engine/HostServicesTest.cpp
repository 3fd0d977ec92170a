/*
 * Exercises the services between the game and the system: preferences, encodings, dates, opening
 * web addresses, crash reports and HTTP. Real files, processes and loopback sockets are used where
 * the behaviour depends on the system; the clock and the address opener are replaced by functions.
 * Much of this state is shared by the whole process, so tests close the preferences and reset what
 * they inject. The HTTP tests run a small server thread beside the client, and join it before
 * reading what it received.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/host/Calendar.h"
#include "engine/host/CrashReports.h"
#include "engine/host/Device.h"
#include "engine/host/Encoding.h"
#include "engine/host/Http.h"
#include "engine/host/Prefs.h"
#include "support/TempFolder.h"

namespace tarnvale {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

TEST(Preferences, SurviveARestartInAFileOnlyTheOwnerCanRead) {
    const TempFolder folder;
    // The folder "profile" does not exist yet, so saving has to create it.
    const fs::path file = folder.Path() / "profile/prefs.json";
    Prefs::Open(file);
    Prefs::SetInt("level", -3);
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetString("name", "7\n\"é");
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("unsaved", 1);

    // Opening the file again stands in for a restart: values come from the disk, and the unsaved
    // one is gone.
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("level"), -3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("name"), "7\n\"é");
    // The stored string starts with a 7, but a value of another type gives the fallback and is not
    // converted.
    EXPECT_EQ(Prefs::GetInt("name", 5), 5);
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
    // The permissions are compared as a whole, so any right for the group or for others fails the
    // test.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    Prefs::Close();
}

TEST(Preferences, EveryDamagedFileIsKept) {
    const TempFolder folder;
    // The first text breaks off in the middle; the second is valid JSON but an array where an
    // object is needed.
    for (const char* damage : {"{\"ints\":", "[]"}) {
        Prefs::Open(folder.Write("prefs", damage));
        EXPECT_TRUE(Prefs::Save());
    }
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.damaged"), "{\"ints\":");
    // The second damaged file gets a number, so it does not overwrite the first.
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.damaged2"), "[]");
    Prefs::Close();
}

// A writer killed at any moment of a save leaves either the preferences before it or those after it, never a mix and
// never a damaged file.
TEST(Preferences, AKilledSaveLeavesTheOldOrTheNewFile) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "prefs.json";
    // The content follows from the generation, so a file mixing two saves gives itself away.
    // Generation 1 is 100000 times "b". The size also makes a save last longer, which gives the
    // kill more to hit.
    const auto blob = [](int generation) { return std::string(100000, static_cast<char>('a' + generation % 26)); };
    int saved = 0;
    for (int round = 0; round < 12; ++round) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child saves without end and sends one byte after each success. It leaves through
        // _exit, which skips destructors and exit handlers, so it can't clean up the folder that
        // the parent still uses.
        if (writer == 0) {
            close(done[0]);
            Prefs::Open(file);
            for (int generation = Prefs::GetInt("generation", 0) + 1;; ++generation) {
                Prefs::SetString("blob", blob(generation));
                Prefs::SetInt("generation", generation);
                if (!Prefs::Save() || write(done[1], "s", 1) != 1) _exit(3);
            }
        }
        // Once the writer has saved, it is saving again all the time: the kill lands somewhere in a save.
        close(done[1]);
        pollfd first{done[0], POLLIN, 0};
        ASSERT_EQ(poll(&first, 1, 20000), 1) << "the writer never saved";
        // The delay grows from 0 to 2750 microseconds over the rounds, so the kills fall at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 250));
        kill(writer, SIGKILL);
        close(done[0]);
        int status = 0;
        // Once this returns the writer is gone, and nothing changes the file while it is checked.
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        Prefs::Open(file);
        const int generation = Prefs::GetInt("generation", 0);
        // The byte in the pipe proved at least one finished save in this round, so the number must
        // have grown; an equal one would mean that a completed save was lost.
        EXPECT_GT(generation, saved) << "round " << round;
        EXPECT_EQ(Prefs::GetString("blob"), blob(generation)) << "round " << round;
        Prefs::Close();
        saved = generation;
    }
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

TEST(Encodings, MatchKnownValuesAndRejectWhatIsInvalid) {
    using namespace Encoding;
    for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Wrong padding, data after the padding, and characters outside the standard alphabet, the "-"
    // of the URL variant among them.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "{\"a\"", "Zm9-"}) EXPECT_FALSE(FromBase64(bad)) << bad;

    // "a" is 6100, the emoji is the pair D83D DE00 with its bytes swapped, and the invalid byte
    // becomes U+FFFD.
    EXPECT_EQ(ToHex(ToUtf16LE("a😀\xFF")), "61003dd800defdff");
    // The literal needs its s suffix, because it contains a zero byte. Its last unit is half a
    // surrogate pair and is replaced.
    EXPECT_EQ(FromUtf16LE("\x2D\x4E\x00\xD8"s), "中\uFFFD");
    EXPECT_EQ(ToAscii("aé中"), "a??");

    const std::string key = "\x01\x23\x45\x67\x89\xAB\xCD\xEF";
    const std::string iv = "\x12\x34\x56\x78\x90\xAB\xCD\xEF";
    const std::string sealed = DesEncrypt("Now is t", key, iv);
    // Only the first block is compared, since the sealed text goes on after these eight bytes.
    EXPECT_EQ(ToHex(sealed.substr(0, 8)), "e5c7cdde872bf27c");  // FIPS 81
    EXPECT_EQ(DesDecrypt(sealed, key, iv), "Now is t");
    // Without its first byte the length is no longer a multiple of the eight-byte block, so
    // decryption is refused.
    EXPECT_FALSE(DesDecrypt(sealed.substr(1), key, iv));
}

TEST(CalendarDates, FollowTheInjectedClockAndZone) {
    // The clock counts milliseconds. This moment is an hour and a second before midnight on a leap
    // day, so two hours of offset carry the local date into March.
    Calendar::SetClock([] { return int64_t{1709247599123}; });
    Calendar::SetLocalOffset(2 * Calendar::kSecondsPerHour);
    EXPECT_EQ(Calendar::UtcNow(), (DateTime{2024, 2, 29, 22, 59, 59, 123}));
    EXPECT_EQ(Calendar::ShortDate(Calendar::LocalNow()), "2024-03-01");
    Calendar::SetDateLocale("C");
    EXPECT_EQ(Calendar::DeviceShortDate(Calendar::LocalNow()), "03/01/24");
    Calendar::SetDateLocale("");
    EXPECT_EQ(Calendar::UtcNow().ToSeconds(), 1709247599);
    // One second before the epoch is the last day of 1969, so negative times have to round down to
    // the day before.
    EXPECT_EQ(DateTime::FromSeconds(-1).DayOfYear(), 365);
    // An empty function and an empty offset remove the injected values, which would otherwise
    // reach later tests.
    Calendar::SetClock({});
    Calendar::SetLocalOffset({});
}

TEST(DeviceAddresses, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://example.org/a b"}) Device::OpenUrl(url);
    // Only the web address gets through, with its space unchanged.
    EXPECT_EQ(opened, std::vector{"https://example.org/a b"s});
    Device::SetUrlOpener({});
}

TEST(CrashStore, AFatalSignalLeavesAReport) {
    const TempFolder folder;
    CrashReports::Open(folder.Path());
    // The statement runs in a child process, so the abort ends only that one and the handlers are
    // installed only there. The child must still die of the signal after writing its report, which
    // the parent then finds in the folder.
    EXPECT_EXIT((CrashReports::CatchFatalSignals(), std::abort()), testing::KilledBySignal(SIGABRT), "");
    ASSERT_EQ(CrashReports::List().size(), 1u);
    EXPECT_TRUE(CrashReports::List()[0].text.starts_with("Aborted\n"));
    CrashReports::Remove(CrashReports::List()[0]);
    EXPECT_TRUE(CrashReports::List().empty());
}

// A loopback port that takes connections, and says only what the test has it say.
class WebPost : public testing::Test {
protected:
    WebPost() {
        // No port is given, so the system picks a free one and the tests don't depend on a fixed
        // number.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(listener, generic, size) | listen(listener, 4) | getsockname(listener, generic, &size), 0);
        url = Format("http://127.0.0.1:{0}/pay.php", ntohs(address.sin_port));
    }
    ~WebPost() override { close(listener); }

    Http::RequestId Post(HttpRequest request) {
        // The callback writes into the fixture, so a test has to wait for Outcome before it ends.
        return Http::Post(std::move(request), [this](const auto&, const HttpResponse& reply) { response = reply; });
    }

    // Pumps until no request is pending, then returns the state that the callback stored.
    HttpState Outcome() {
        for (; Http::PendingCount() > 0; std::this_thread::sleep_for(1ms)) Http::Pump();
        return response.state;
    }

    // Member initialisers run before the constructor's body, so the socket exists by the time it
    // is bound.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
    HttpResponse response;
};

TEST_F(WebPost, CarriesTheBodyAndReportsTheStatus) {
    std::string request;
    std::thread server([&] {
        const int peer = accept(listener, nullptr, nullptr);
        // Reading stops at the end of the body. The client keeps the connection open for the
        // reply, so waiting for it to close would leave both sides stuck.
        for (char c; !request.ends_with("a\0b"s) && read(peer, &c, 1) == 1;) request += c;
        const std::string_view reply = "HTTP/1.1 500 Out of Order\r\nContent-Length: 2\r\n\r\nno";
        EXPECT_GT(write(peer, reply.data(), reply.size()), 0);
        close(peer);
    });
    Post({url, "a\0b"s});
    // A status of 500 is still a finished exchange; the failure shows only in IsSuccess.
    EXPECT_EQ(Outcome(), HttpState::Finished);
    server.join();
    EXPECT_TRUE(request.starts_with("POST /pay.php "));
    EXPECT_EQ(Format("{0} {1} {2}", response.statusCode, response.message, response.body), "500 Out of Order no");
    EXPECT_FALSE(response.IsSuccess());
}

TEST_F(WebPost, ADownloadIsAPlainGet) {
    std::string request;
    std::thread server([&] {
        const int peer = accept(listener, nullptr, nullptr);
        // A request without a body ends at the blank line after its headers.
        for (char c; !request.ends_with("\r\n\r\n") && read(peer, &c, 1) == 1;) request += c;
        const std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nface";
        EXPECT_GT(write(peer, reply.data(), reply.size()), 0);
        close(peer);
    });
    Http::Get(url, [this](const auto&, const HttpResponse& reply) { response = reply; });
    EXPECT_EQ(Outcome(), HttpState::Finished);
    server.join();
    EXPECT_TRUE(request.starts_with("GET /pay.php ")) << request;
    EXPECT_EQ(request.find("Content-"), std::string::npos) << request;
    EXPECT_EQ(response.body, "face");
}

TEST_F(WebPost, EndsInTheStateOfItsFailure) {
    // Nobody accepts here. The system completes the connection from the listen queue, but no reply
    // comes, so the time limit of 0.05 seconds has to end the request.
    Post({.url = url, .timeout = 0.05f});
    EXPECT_EQ(Outcome(), HttpState::TimedOut);
    Http::Abort(Post({url}));
    EXPECT_EQ(Outcome(), HttpState::Aborted);
    for (const char* address : {"file:///etc/passwd", "/pay.php"}) {
        Post({address});
        EXPECT_EQ(Outcome(), HttpState::Error) << address;
    }
}

// A service whose certificate nobody vouches for is refused before a byte of the request leaves.
TEST_F(WebPost, RefusesACertificateThatNobodySigned) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same and the key signs its own certificate. The dates are valid
    // for an hour, so expiry is not what it is refused for.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    // Both calls return 1 on success, hence the 2.
    ASSERT_EQ(SSL_CTX_use_certificate(context, certificate) + SSL_CTX_use_PrivateKey(context, key), 2);

    std::string received;
    std::thread server([&] {
        const int peer = accept(listener, nullptr, nullptr);
        SSL* tls = SSL_new(context);
        SSL_set_fd(tls, peer);
        // A client that refuses the certificate breaks off the handshake, and received stays
        // empty.
        if (SSL_accept(tls) == 1) {
            char buffer[256];
            const int size = SSL_read(tls, buffer, sizeof buffer);
            if (size > 0) received.assign(buffer, size);
        }
        SSL_free(tls);
        close(peer);
    });
    // Cutting off the first four characters, "http", and putting "https" in front keeps host, port
    // and path.
    Post({.url = "https" + url.substr(4), .body = "password=hunter22"});
    EXPECT_EQ(Outcome(), HttpState::Error);
    server.join();
    // The message has to name the certificate; otherwise any failed connection would pass as a
    // refusal.
    EXPECT_NE(response.message.find("certificate"), std::string::npos) << response.message;
    EXPECT_EQ(received, "");
    // The context holds its own references to the certificate and the key, so the test still has
    // to release the ones it created.
    SSL_CTX_free(context);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace
}  // namespace tarnvale
