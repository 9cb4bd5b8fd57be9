// Ownership of the recursive mutex, event time-outs and resets, and the
// worker thread's exit code.
#include "platform/Sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// A second std::thread, or a worker, answers what the testing thread cannot ask about itself, such
// as whether others can enter a mutex. It is joined or waited for before the locals it writes are
// read, so those need no locking of their own. Short time-outs bound the waits that are meant to
// fail.
TEST(SyncTest, MutexCountsRecursionOfItsOwner)
{
    CRecursiveMutex mutex;
    ASSERT_TRUE(mutex.Lock());
    ASSERT_TRUE(mutex.Lock());
    EXPECT_TRUE(mutex.IsOwnedByCurrentThread());
    BOOL otherGot = TRUE;
    // The try must come from another thread, since the owner would simply succeed by recursion.
    std::thread([&] { otherGot = mutex.TryLock(20); }).join();
    EXPECT_FALSE(otherGot);
    EXPECT_TRUE(mutex.Unlock());
    std::thread([&] { otherGot = mutex.TryLock(20); }).join();
    EXPECT_FALSE(otherGot);  // still held once
    EXPECT_TRUE(mutex.Unlock());
    // Two locks took two releases, so a third finds nothing held and reports FALSE.
    EXPECT_FALSE(mutex.Unlock());
    std::thread([&] {
        otherGot = mutex.TryLock(0);
        mutex.Unlock();
    }).join();
    EXPECT_TRUE(otherGot);
}

TEST(SyncTest, ForeignReleaseDoesNothing)
{
    CRecursiveMutex mutex;
    ASSERT_TRUE(mutex.Lock());
    BOOL released = TRUE;
    std::thread([&] { released = mutex.Unlock(); }).join();
    EXPECT_FALSE(released);
    EXPECT_TRUE(mutex.IsOwnedByCurrentThread());
    BOOL otherGot = TRUE;
    std::thread([&] { otherGot = mutex.TryLock(20); }).join();
    EXPECT_FALSE(otherGot);
    EXPECT_TRUE(mutex.Unlock());
}

TEST(SyncTest, SingleLockReleasesAtScopeEnd)
{
    CRecursiveMutex mutex;
    {
        CSingleLock lock(&mutex, TRUE);
        EXPECT_TRUE(lock.IsLocked());
        EXPECT_TRUE(mutex.IsOwnedByCurrentThread());
    }
    EXPECT_FALSE(mutex.IsOwnedByCurrentThread());
}

TEST(SyncTest, EventTimesOutAndResetsItself)
{
    CEvent event;
    DWORD start = GetTickCount();
    EXPECT_EQ(event.Wait(50), WAIT_TIMEOUT);
    // The unsigned difference stays right even if the tick count wraps between the readings; 45
    // allows 5 ms of clock coarseness.
    EXPECT_GE(GetTickCount() - start, 45u);
    event.SetEvent();
    EXPECT_EQ(event.Wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(event.Wait(0), WAIT_TIMEOUT);  // auto-reset let one waiter through
    // A reset discards a signal that no waiter has taken yet.
    event.SetEvent();
    event.ResetEvent();
    EXPECT_EQ(event.Wait(0), WAIT_TIMEOUT);
}

TEST(SyncTest, EventWakesAWaitingThread)
{
    CEvent event;
    DWORD result = 0;
    std::thread waiter([&] { result = event.Wait(5000); });
    // The pause lets the waiter block first, but either order passes, because the event stays set
    // until a wait takes it.
    Sleep(20);
    event.SetEvent();
    waiter.join();
    EXPECT_EQ(result, WAIT_OBJECT_0);
}

TEST(SyncTest, ManualResetEventStaysSignalled)
{
    CEvent event(FALSE, TRUE);
    event.SetEvent();
    EXPECT_TRUE(event.Lock(0));
    EXPECT_TRUE(event.Lock(0));
    event.ResetEvent();
    EXPECT_FALSE(event.Lock(0));
}

TEST(SyncTest, WorkerExitCodeReadsStillActiveUntilTheEnd)
{
    CEvent finish;
    CWorkerThread worker;
    EXPECT_EQ(worker.WaitForEnd(0), WAIT_OBJECT_0);  // never began
    // The body blocks on finish, so the worker is certainly still running during the checks before
    // SetEvent.
    ASSERT_TRUE(worker.Begin([&finish] {
        finish.Wait();
        return DWORD(7);
    }));
    EXPECT_EQ(worker.GetExitCode(), STILL_ACTIVE);
    EXPECT_TRUE(worker.IsActive());
    // A second Begin is refused while the first body runs, and the exit code 7 below shows that
    // body was left alone.
    EXPECT_FALSE(worker.Begin([] { return DWORD(0); }));
    EXPECT_EQ(worker.WaitForEnd(20), WAIT_TIMEOUT);
    finish.SetEvent();
    EXPECT_EQ(worker.WaitForEnd(), WAIT_OBJECT_0);
    EXPECT_EQ(worker.GetExitCode(), 7u);
    EXPECT_FALSE(worker.IsActive());
}

TEST(SyncTest, WorkerRunsAThreadProcWithItsParameter)
{
    int value = 0;
    CWorkerThread worker;
    ASSERT_TRUE(worker.Begin([](void* param) -> UINT { return UINT(++*static_cast<int*>(param)); },
                             &value));
    worker.WaitForEnd();
    EXPECT_EQ(worker.GetExitCode(), 1u);
    EXPECT_EQ(value, 1);
}

TEST(SyncTest, ClocksMoveForward)
{
    LONGLONG before = QueryPerformanceCounter();
    DWORD ticks = GetTickCount();
    Sleep(15);
    EXPECT_GE(GetTickCount() - ticks, 14u);
    LONGLONG elapsed = QueryPerformanceCounter() - before;
    // Counts per millisecond times 14: a frequency of 10,000,000 would ask for at least 140,000
    // counts.
    EXPECT_GE(elapsed, QueryPerformanceFrequency() / 1000 * 14);
}
